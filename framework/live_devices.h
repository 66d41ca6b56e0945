// The models of this plug-in that are alive, so that model_dtor acts only on
// them. Every plug-in keeps its own registry (symbols stay inside the library).
#pragma once

class Model;

void registerLiveDevice(const Model* model);
void forgetLiveDevice(const Model* model);
// Whether `model` is a device of this plug-in that is still alive.
bool isLiveDevice(const Model* model);
