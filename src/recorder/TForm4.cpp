#include "recorder/TForm4.h"
