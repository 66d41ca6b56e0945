// Settings that every fake model of the test family starts from.
#pragma once

#include "families/test/fake_control.h"

FakeSettings& fakePreset();
