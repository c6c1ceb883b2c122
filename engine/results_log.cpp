// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/results_log.h"

#include "engine/question.h"
#include "runtime/checked_int16.h"
#include "runtime/number_text.h"

#include <string>

namespace tallywick {

void writeResultLine(ResultsLog& log, const QuizState& state, std::string_view typedText,
                     Verdict verdict) {
    log.writeText(questionText(state) + "=" + std::string(typedText));
    log.tabToColumn(MarkColumn);
    if (verdict == Verdict::Right) {
        log.writeCell(RightMark, MarkColumns);
    } else {
        log.writeCell(WrongMark, MarkColumns);
        log.tabToColumn(ResultColumn);
        log.writeText("正确结果为：" + singleText(state.answer));
    }
    log.endLine();
}

void clearLog(ResultsLog& log) {
    log.clear();
}

bool autoClearDue(const QuizState& state) {
    return checkedAdd(state.rightCount, state.wrongCount) % 16 == 0;
}

} // namespace tallywick
