// The editor's seven control widgets.
#pragma once

#include "editor/widgets/ChoiceBox.h"
#include "editor/widgets/Knob.h"
#include "editor/widgets/SegmentedChoice.h"
#include "editor/widgets/TabStrip.h"
#include "editor/widgets/TileChoice.h"
#include "editor/widgets/ToggleChip.h"
#include "editor/widgets/WheelControl.h"
