// A file of a lower layer that includes a header of a higher one.
#include "lang/translator.h"
#include "ui/main_window.h"
