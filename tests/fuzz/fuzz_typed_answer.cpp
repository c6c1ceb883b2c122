// Feeds arbitrary typed text through grading and the log line, as the answer step does.
// The first two bytes choose the question; the rest is the text as typed. The only error
// allowed is the program's own overflow error, and what the log shows must be what was
// typed.
#include "engine/grading.h"
#include "engine/question.h"
#include "engine/results_log.h"
#include "fixed_metrics.h"
#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    tallywick::QuizState state;
    state.num1 = std::int16_t(1 + data[0] % 10);
    state.num2 = std::int16_t(1 + (data[0] / 10) % 10);
    state.opText = std::string(1, "+-*/"[data[1] % 4]);
    state.answer = float(data[1] % 21) - 10.0f;
    state.rightCount = std::int16_t(32766 + data[1] / 128); // near the limit, at times on it
    const std::string_view typed(reinterpret_cast<const char*>(data + 2), size - 2);

    const double number = tallywick::readLeadingNumber(typed);
    require(!std::isnan(number));

    FixedMetrics metrics;
    tallywick::ResultsLog log(metrics);
    try {
        tallywick::gradeAnswer(state, typed, [&](tallywick::Verdict verdict) {
            tallywick::writeResultLine(log, state, typed, verdict);
        });
        require(!tallywick::accuracyText(state).empty());
    } catch (const tallywick::OverflowError&) {
        require(state.rightCount >= 32766);
    }
    if (!log.pieces().empty())
        require(log.pieces().front().text ==
                tallywick::questionText(state) + "=" + std::string(typed));
    return 0;
}
