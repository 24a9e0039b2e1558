#include "ui/UsesXcb.h"
#include "system/WindowCompositing.h"
  #  include <xcb/xcb.h>
#include <tesseract/baseapi.h>
