// Analog comparators and converters: control logic.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::ana_s053(Vsim_top__Syms*) {}
void Vsim_top::ana_s054(Vsim_top__Syms*) {}
void Vsim_top::ana_s055(Vsim_top__Syms*) {}
void Vsim_top::ana_s056(Vsim_top__Syms*) {}
void Vsim_top::ana_s057(Vsim_top__Syms*) {}
void Vsim_top::ana_s058(Vsim_top__Syms*) {}
void Vsim_top::ana_s059(Vsim_top__Syms*) {}
void Vsim_top::ana_s060(Vsim_top__Syms*) {}
void Vsim_top::ana_s061(Vsim_top__Syms*) {}
void Vsim_top::ana_s075(Vsim_top__Syms*) {}
void Vsim_top::ana_s076(Vsim_top__Syms*) {}
void Vsim_top::ana_s077(Vsim_top__Syms*) {}
void Vsim_top::ana_s084(Vsim_top__Syms*) {}
void Vsim_top::ana_s111(Vsim_top__Syms*) {}
void Vsim_top::ana_s113(Vsim_top__Syms*) {}
void Vsim_top::ana_s174(Vsim_top__Syms*) {}
void Vsim_top::ana_s175(Vsim_top__Syms*) {}
void Vsim_top::ana_s197(Vsim_top__Syms*) {}
void Vsim_top::ana_s267(Vsim_top__Syms*) {}
void Vsim_top::ana_s269(Vsim_top__Syms*) {}
void Vsim_top::ana_s303(Vsim_top__Syms*) {}
void Vsim_top::ana_s304(Vsim_top__Syms*) {}
void Vsim_top::ana_s333(Vsim_top__Syms*) {}
void Vsim_top::ana_s334(Vsim_top__Syms*) {}
void Vsim_top::ana_s335(Vsim_top__Syms*) {}
void Vsim_top::ana_s366(Vsim_top__Syms*) {}
void Vsim_top::ana_s367(Vsim_top__Syms*) {}
void Vsim_top::ana_s380(Vsim_top__Syms*) {}
void Vsim_top::ana_s381(Vsim_top__Syms*) {}
void Vsim_top::ana_s382(Vsim_top__Syms*) {}
void Vsim_top::ana_s386(Vsim_top__Syms*) {}
void Vsim_top::ana_s387(Vsim_top__Syms*) {}
void Vsim_top::ana_s406(Vsim_top__Syms*) {}
void Vsim_top::ana_s407(Vsim_top__Syms*) {}
void Vsim_top::ana_s408(Vsim_top__Syms*) {}
void Vsim_top::ana_s409(Vsim_top__Syms*) {}
void Vsim_top::ana_s447(Vsim_top__Syms*) {}
void Vsim_top::ana_s448(Vsim_top__Syms*) {}
void Vsim_top::ana_s449(Vsim_top__Syms*) {}
void Vsim_top::ana_s450(Vsim_top__Syms*) {}
