#include "exchange/CCvdFile.h"
