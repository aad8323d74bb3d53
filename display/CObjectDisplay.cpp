#include "display/CObjectDisplay.h"
