#pragma once

#include <string>

#include "engine_state.h"

namespace calc {

// pi as the extended value nearest to it; e as the extended value nearest to 2.718281828459045.
extern const Extended kPi;
extern const Extended kEulerKey;

// The display text of a value: at most 17 significant digits, padded and cut to 21 columns.
std::string FormatValue(Extended value);

void ShowResult(EngineState& s);
void ShowValue(EngineState& s, Extended value);
void EnterPi(EngineState& s);
void EnterE(EngineState& s);

}  // namespace calc
