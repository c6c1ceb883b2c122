// SPDX-License-Identifier: GPL-3.0-or-later
// Work inside the window, timed in-process on the offscreen platform: one answer (the
// answer step with its log line), one question, painting a full 15-line log, and resident
// memory over many answers.
#include "application_look.h"
#include "engine/results_log.h"
#include "form1.h"
#include "resident_memory.h"
#include "results_log_view.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

// Microseconds per call: the best of five batches, each long enough to time well.
double microsecondsPerCall(int calls, const std::function<void()>& call) {
    double best = 1e300;
    for (int batch = 0; batch < 5; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            call();
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / calls);
    }
    return best;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyApplicationLook();
    // The same questions on every run: the figures then depend on the program alone.
    tallywick::ClockSeededRandom random{[tick = std::uint64_t{0}]() mutable { return ++tick; }};
    Form1 form(random);
    form.show();
    auto* answerBox = form.findChild<QLineEdit*>(QStringLiteral("txtinput"));
    auto* picture = form.findChild<ResultsLogView*>(QStringLiteral("Picture1"));

    form.cmdct_Click();
    const double answer = microsecondsPerCall(2000, [&] {
        answerBox->setText(QStringLiteral("7"));
        form.cmdtj_Click(); // every sixteenth clears the log, as in use
    });
    const double question = microsecondsPerCall(2000, [&] { form.cmdct_Click(); });
    form.quizState() = {}; // 10000 answers so far; the counters stop at 32767

    form.cmdclear_Click();
    const tallywick::QuizState state = form.quizState();
    for (int line = 0; line < 15; ++line)
        picture->writeAnswer(state, "12", tallywick::Verdict::Wrong);
    QImage target(picture->size(), QImage::Format_ARGB32_Premultiplied);
    const double paint = microsecondsPerCall(200, [&] { picture->render(&target); });

    form.quizState() = {};
    const double before = residentMiB();
    for (int i = 0; i < 30000; ++i) {
        if (i % 16 == 0)
            form.cmdct_Click();
        answerBox->setText(QStringLiteral("7"));
        form.cmdtj_Click();
        if (i == 1000)
            std::printf("  resident after 1000 answers:  %6.1f MiB\n", residentMiB());
    }
    const double after = residentMiB();

    std::printf("in-process, best of five batches:\n");
    std::printf("  one answer (with its log line) %8.1f us   (goal: under 100 us)\n", answer);
    std::printf("  one question                   %8.1f us\n", question);
    std::printf("  painting a full 15-line log    %8.1f us   (goal: under 1000 us)\n", paint);
    std::printf("  resident before 30000 answers: %6.1f MiB, after: %6.1f MiB (%+.1f MiB)\n",
                before, after, after - before);
    return 0;
}
