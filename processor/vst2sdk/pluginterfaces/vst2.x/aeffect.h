// Part of the VST 2.4 include layer: everything lives in vst2Layer.h.
#pragma once
#include "vst2Layer.h"
