// The editor's theme: its palette and its look and feel.
#pragma once

#include "editor/theme/LookAndFeel.h"
#include "editor/theme/Palette.h"
