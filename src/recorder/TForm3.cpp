#include "recorder/TForm3.h"
