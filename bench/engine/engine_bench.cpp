// What one key costs the engine. Each loop keeps its state steady with keys where it can (a digit
// and Back, an operator key and Back, = on its own result), so nothing is reset outside the
// engine's own work; formatting and parsing run next to snprintf("%.17Le") and strtold on the
// same values, the floor of any conversion of an 80-bit value.
//
//   engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"

namespace {

using calc::EngineState;
using calc::Extended;

// Values of every shape the display shows: fixed, scientific, long and short, cut and not.
const std::array<Extended, 8> kValues = {
    1.0L / 3,
    12345678.9L,
    0x1p64L,
    -123456789012345678901.0L,
    1.0L / 3000,
    1e-100L / 3,
    3.14159265358979323846L,
    15,
};

EngineState Typed(std::string_view keys) {
    EngineState s;
    calc::MemoryClipboard clipboard;
    for (const char key : keys) {
        const std::string token(1, key);
        calc::RunCommand(calc::FindCommand(token)->command, s, clipboard);
    }
    return s;
}

// A digit on a display filled by the entry: the first character drops out, the digit goes in.
void BM_EnterDigit_FullDisplay(benchmark::State& state) {
    EngineState s = Typed("123456789012345678901");
    for (auto _ : state) {
        calc::EnterDigit(s, '7');
        benchmark::DoNotOptimize(s.DisplayText.data());
    }
}
BENCHMARK(BM_EnterDigit_FullDisplay);

// A digit typed into a short entry and taken back again: two keys per iteration.
void BM_EnterDigitThenBack(benchmark::State& state) {
    EngineState s = Typed("12345");
    for (auto _ : state) {
        calc::EnterDigit(s, '7');
        calc::Backspace(s);
        benchmark::DoNotOptimize(s.DisplayText.data());
    }
}
BENCHMARK(BM_EnterDigitThenBack);

// + on a typed 17-digit number (read, show the running value), then Back, which cancels the
// operator and leaves the same number as the entry: two keys per iteration.
void BM_OperatorKeyThenBack(benchmark::State& state) {
    EngineState s = Typed("3,1415926535897932");
    for (auto _ : state) {
        calc::ApplyOperator(s, calc::opAdd);
        calc::Backspace(s);
        benchmark::DoNotOptimize(s.Accumulator);
    }
}
BENCHMARK(BM_OperatorKeyThenBack);

// = on its own result: reads the shown value back and shows it again.
void BM_EvaluateRepeated(benchmark::State& state) {
    EngineState s = Typed("3,1415926535897932=");
    for (auto _ : state) {
        calc::Evaluate(s);
        benchmark::DoNotOptimize(s.Accumulator);
    }
}
BENCHMARK(BM_EvaluateRepeated);

// = completing a multiplication by a typed second operand; the three fields that = changes are
// set back by plain assignment.
void BM_EvaluateMultiplication(benchmark::State& state) {
    EngineState s = Typed("2,7182818284590452x3,1415926535897932");
    const EngineState start = s;
    for (auto _ : state) {
        calc::Evaluate(s);
        benchmark::DoNotOptimize(s.Accumulator);
        s.Accumulator = start.Accumulator;
        s.PendingOp = start.PendingOp;
        s.ResultShown = false;
        s.DisplayText = start.DisplayText;
    }
}
BENCHMARK(BM_EvaluateMultiplication);

void BM_FormatValue(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = calc::FormatValue(kValues[i]);
        benchmark::DoNotOptimize(text.data());
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_FormatValue);

void BM_Floor_Snprintf(benchmark::State& state) {
    std::size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.17Le", kValues[i]);
        benchmark::DoNotOptimize(buffer);
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_Floor_Snprintf);

// The display texts of the values, and the same texts with the point for strtold.
struct Texts {
    std::vector<std::string> display, pointed;
    Texts() {
        for (const Extended v : kValues) {
            display.push_back(calc::FormatValue(v));
            std::string p = display.back();
            for (char& c : p)
                if (c == ',') c = '.';
            pointed.push_back(p);
        }
    }
};
const Texts& SharedTexts() {
    static const Texts texts;
    return texts;
}

void BM_ParseExtended(benchmark::State& state) {
    const auto& texts = SharedTexts().display;
    std::size_t i = 0;
    for (auto _ : state) {
        auto value = calc::ParseExtended(texts[i]);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_ParseExtended);

void BM_Floor_Strtold(benchmark::State& state) {
    const auto& texts = SharedTexts().pointed;
    std::size_t i = 0;
    for (auto _ : state) {
        Extended value = std::strtold(texts[i].c_str(), nullptr);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_Floor_Strtold);

}  // namespace
