// The SA generated device model: its object, state and symbol table
// (families/common/model_class.inc). Where shared code reads a field it
// carries the shared name; aliases.md lists the other names of the same
// fields.
#pragma once

// 235 trigger nets, 86 of them tested through a copy taken at the end of the
// pass before.
#define KIVO_MODEL_TRIGGER_SLOTS 235
#define KIVO_MODEL_FIELDS "families/sa/fields/state.inc"
#define KIVO_MODEL_SCHEDULE_STEPS "families/sa/steps.inc"
#include "families/common/model_class.inc"
