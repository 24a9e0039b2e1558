#pragma once
#include <QString>
#include "core/Language.h"
#include "system/Clipboard.h"
