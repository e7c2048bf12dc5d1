#pragma once

#include "engine_state.h"

namespace calc {

void Reciprocal(EngineState& s);
void SquareRoot(EngineState& s);
void Square(EngineState& s);
void NaturalLog(EngineState& s);
void DecimalLog(EngineState& s);
void BinaryLog(EngineState& s);
void Sine(EngineState& s);
void Cosine(EngineState& s);
void Tangent(EngineState& s);
void Cotangent(EngineState& s);
void ArcSine(EngineState& s);
void ArcCosine(EngineState& s);
void ArcTangent(EngineState& s);
void ArcCotangent(EngineState& s);

// The engine side of the "Degree" and "Radian" radio buttons.
void SelectDegrees(EngineState& s);
void SelectRadians(EngineState& s);

}  // namespace calc
