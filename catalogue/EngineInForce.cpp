// SPDX-License-Identifier: MIT
#include "catalogue/EngineInForce.h"

#include "catalogue/Engine.h"

// Keeps whichever engine was in force, possibly none, before pointing Engine at the new one.
TEngineInForce::TEngineInForce(TEngine* engine) : f_Previous(Engine) { Engine = engine; }

TEngineInForce::~TEngineInForce() { Engine = f_Previous; }

// Previous stays unchanged, so destruction restores the engine from before construction, not
// before Swap.
void TEngineInForce::Swap(TEngine* engine) { Engine = engine; }
