// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/limits.h"

namespace tallywick {

namespace {

const char* messageFor(Limit limit) {
    switch (limit) {
    case Limit::TypedNumber:
        return "你输入的数太大了，程序没法判断对错。\n"
               "请把答案改一改，再按回车或“提交”。";
    case Limit::AnswerCount:
        return "答题数已经满了（最多 32767 道），这道题没有算进成绩。\n"
               "想接着练习，请关掉程序再重新打开。";
    case Limit::Seconds:
        break;
    }
    return "用时已经到了上限 32767 秒，不再计时。\n"
           "你可以接着答题。";
}

} // namespace

LimitReached::LimitReached(Limit limit)
    : OverflowError(messageFor(limit))
    , limit_(limit) {}

} // namespace tallywick
