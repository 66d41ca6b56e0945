// The NA generated device model: its object, state and symbol table
// (families/common/model_class.inc). Where shared code reads a field it
// carries the shared name; aliases.md lists the other names of the same
// fields.
#pragma once

// 265 trigger nets, 98 of them tested through a copy taken at the end of the
// pass before.
#define KIVO_MODEL_TRIGGER_SLOTS 265
#define KIVO_MODEL_FIELDS "families/na/fields/state.inc"
#define KIVO_MODEL_SCHEDULE_STEPS "families/na/steps.inc"
#include "families/common/model_class.inc"
