// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of a windowed program, measured from outside up to its first frame on screen
// (the pixel at the centre of the screen, where both programs centre their windows, leaves
// the black of an empty X server), against a floor program:
//  - instructions: each program runs once under callgrind, which counts the instructions it
//    executes from exec on; the moment its frame shows, it is ended. The count repeats from
//    run to run within a fraction of a per cent, where milliseconds on a shared machine do not;
//  - milliseconds and resident memory once shown: the programs run alternately, the table
//    gives medians and their ratio.
//     startup_bench PROGRAM FLOOR_PROGRAM [RUNS]     (on an X server started with -br;
//                                                   RUNS 0: instructions only)
#include "resident_memory.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

struct Run {
    double milliseconds;
    double residentMiB;
};

bool centreIsBlack(QScreen* screen) {
    const QPoint centre = screen->geometry().center();
    const QImage pixel = screen->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
    return (pixel.pixel(0, 0) & 0xFFFFFF) == 0;
}

// Starts a program and waits until its first frame is on screen.
void startAndWaitForFrame(QScreen* screen, QProcess& process, const QString& program,
                          const QStringList& arguments, QElapsedTimer& clock, int timeoutMs) {
    while (!centreIsBlack(screen))
        QThread::msleep(10);
    clock.start();
    process.start(program, arguments);
    while (centreIsBlack(screen)) {
        if (clock.elapsed() > timeoutMs)
            qFatal("%s showed no window within %d s", qPrintable(program), timeoutMs / 1000);
        QThread::usleep(200); // leave the cores to the program and the X server
    }
}

Run measure(QScreen* screen, const QString& program) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    startAndWaitForFrame(screen, process, program, {}, clock, 30000);
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    QThread::msleep(500); // let it settle before reading its memory
    const double memory = residentMiB(QString::number(process.processId()));
    process.kill();
    process.waitForFinished();
    return {milliseconds, memory};
}

// Instructions from exec to the first frame, counted by callgrind. The program is ended by
// SIGTERM as soon as its frame shows; callgrind writes its count as the program ends. With
// STARTUP_PROFILE_DIR set, the profiles are kept there for callgrind_annotate.
double instructions(QScreen* screen, const QString& program) {
    QTemporaryDir temporary;
    const QString folder = qEnvironmentVariableIsSet("STARTUP_PROFILE_DIR")
                               ? qEnvironmentVariable("STARTUP_PROFILE_DIR")
                               : temporary.path();
    const QString output =
        folder + QStringLiteral("/callgrind.out.") + QFileInfo(program).fileName();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels); // callgrind's chatter goes
    QElapsedTimer clock;
    startAndWaitForFrame(screen, process, QStringLiteral("valgrind"),
                         {QStringLiteral("--tool=callgrind"), QStringLiteral("--quiet"),
                          QStringLiteral("--callgrind-out-file=") + output, program},
                         clock, 300000);
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(60000);
    QFile counts(output);
    if (!counts.open(QIODevice::ReadOnly))
        qFatal("callgrind wrote no counts for %s", qPrintable(program));
    for (const QByteArray& line : counts.readAll().split('\n'))
        if (line.startsWith("summary:"))
            return line.mid(8).trimmed().toDouble();
    qFatal("callgrind's counts for %s have no summary", qPrintable(program));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM FLOOR_PROGRAM [RUNS]\n");
        return 2;
    }
    const QString programs[2] = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    QScreen* screen = QGuiApplication::primaryScreen();

    const double ir0 = instructions(screen, programs[0]);
    const double ir1 = instructions(screen, programs[1]);
    std::printf("start-up to first frame in instructions (callgrind Ir):\n");
    std::printf("  %-12s %8.1f M\n", "tallywick", ir0 / 1e6);
    std::printf("  %-12s %8.1f M\n", "floor", ir1 / 1e6);
    std::printf("  ratio        %8.3fx     (goal: within 1.15x)\n", ir0 / ir1);
    std::fflush(stdout);

    if (runs < 1) // instructions only
        return 0;
    std::vector<double> time[2], memory[2];
    measure(screen, programs[0]); // warm the file cache; not counted
    measure(screen, programs[1]);
    for (int run = 0; run < runs; ++run)
        for (int which : {0, 1}) {
            const Run result = measure(screen, programs[which]);
            time[which].push_back(result.milliseconds);
            memory[which].push_back(result.residentMiB);
        }

    const double t0 = median(time[0]), t1 = median(time[1]);
    const double m0 = median(memory[0]), m1 = median(memory[1]);
    std::printf("start-up to first frame in milliseconds, median of %d runs each, alternating:\n",
                runs);
    std::printf("  %-12s %8.1f ms   %6.1f MiB resident\n", "tallywick", t0, m0);
    std::printf("  %-12s %8.1f ms   %6.1f MiB resident\n", "floor", t1, m1);
    std::printf("  ratio        %8.2fx     %+6.1f MiB   (goals: within 1.15x, within 3 MiB)\n",
                t0 / t1, m0 - m1);
    return 0;
}
