/*
 * Keeps the one link object, built empty at first use.
 */
#include "shell/services/MainWindowLink.h"

MainWindowLink& MainWindow() {
    static MainWindowLink link;
    return link;
}
