// SPDX-License-Identifier: MIT
#pragma once

class TEngine;

// Points the global Engine at a catalogue for the life of the object and
// back at the one before when it ends. A program keeps one while a campaign
// is open; opening another campaign swaps the catalogue in force.
class TEngineInForce {
public:
  explicit TEngineInForce(TEngine* engine);
  ~TEngineInForce();
  TEngineInForce(const TEngineInForce&) = delete;
  TEngineInForce& operator=(const TEngineInForce&) = delete;

  void Swap(TEngine* engine);
  // The catalogue that was in force before this object.
  TEngine* Previous() const { return f_Previous; }

private:
  TEngine* f_Previous;
};
