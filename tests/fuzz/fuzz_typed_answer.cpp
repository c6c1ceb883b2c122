// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary typed text through grading, the log line and the accuracy text, as the
// answer step does, and checks every outcome against a model worked out here on its own:
// the verdict, the line and its mark, which counter moved, and where an overflow stops the
// step. The first three bytes choose the question and the counters (each either low or at
// its limit, so every overflow is reached); the rest is the text as typed.
#include "engine/grading.h"
#include "engine/question.h"
#include "engine/results_log.h"
#include "fixed_metrics.h"
#include "runtime/number_reading.h"
#include "runtime/number_text.h"
#include "runtime/runtime_error.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace tallywick;

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

// A counter from two bits and a flag: 0..3, or 32764..32767 next to its limit.
std::int16_t counterFrom(unsigned bits, bool nearLimit) {
    const int offset = static_cast<int>(bits & 3u);
    return static_cast<std::int16_t>(nearLimit ? 32767 - offset : offset);
}

// The accuracy text for a count, worked out digit by digit.
std::string expectedAccuracy(int right, int wrong) {
    const auto tenths = static_cast<long>(std::nearbyint(double(right) / (right + wrong) * 1000.0));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + "%";
}

bool contains(const ResultsLog& log, const std::string& text) {
    for (const PlacedText& piece : log.pieces())
        if (piece.text == text)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    QuizState state;
    state.num1 = static_cast<std::int16_t>(1 + data[0] % 10);
    state.num2 = static_cast<std::int16_t>(1 + (data[0] / 10) % 10);
    state.opText = std::string(1, "+-*/"[data[1] % 4]);
    state.answer = static_cast<float>(data[1] % 21) - 10.0f;
    state.rightCount = counterFrom(data[2], data[2] & 0x80u);
    state.wrongCount = counterFrom(data[2] >> 2, data[2] & 0x40u);
    const std::string_view typed(reinterpret_cast<const char*>(data + 3), size - 3);
    const QuizState before = state;

    // The model: the typed number, whether it fits a single, and the verdict it earns.
    const double number = readLeadingNumber(typed);
    require(!std::isnan(number));
    const bool tooLarge = std::fabs(number) >= 0x1p128 - 0x1p103;
    const bool right = !tooLarge && static_cast<float>(number) == state.answer;
    const int counted = right ? before.rightCount : before.wrongCount;

    FixedMetrics metrics;
    ResultsLog log(metrics);
    std::optional<Verdict> judged;
    std::string accuracy;
    bool overflowed = false;
    try {
        // As the window takes an answer: judged, its line written, counted.
        judged = judgeAnswer(state, typed);
        writeResultLine(log, state, typed, *judged);
        countAnswer(state, *judged);
        accuracy = accuracyText(state);
    } catch (const OverflowError&) {
        overflowed = true;
    }

    if (tooLarge) { // stopped at the judgment: nothing written, nothing counted
        require(overflowed && !judged && log.pieces().empty());
        require(state.rightCount == before.rightCount && state.wrongCount == before.wrongCount);
        return 0;
    }
    require(judged == (right ? Verdict::Right : Verdict::Wrong));
    require(!log.pieces().empty() &&
            log.pieces().front().text == questionText(state) + "=" + std::string(typed));
    require(right ? contains(log, "√")
                  : contains(log, "×") && contains(log, "正确结果为：" + singleText(state.answer)));

    if (counted == 32767) { // the count fails after the line: the counters stay
        require(overflowed);
        require(state.rightCount == before.rightCount && state.wrongCount == before.wrongCount);
        return 0;
    }
    require(state.rightCount == before.rightCount + (right ? 1 : 0));
    require(state.wrongCount == before.wrongCount + (right ? 0 : 1));
    const int total = state.rightCount + state.wrongCount;
    require(overflowed == (total > 32767)); // only forming the total can fail now
    require(overflowed || accuracy == expectedAccuracy(state.rightCount, state.wrongCount));
    return 0;
}
