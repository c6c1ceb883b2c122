// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and memory of a windowed program, measured from outside: the time from
// starting the process to its first frame on screen (the pixel at the centre of the
// screen, where both programs centre their windows, leaves the black of an empty X
// server), and its resident memory once shown. Two programs run alternately; the table
// gives medians and their ratio.
//     startup_bench PROGRAM FLOOR_PROGRAM [RUNS]     (on an X server started with -br)
#include "resident_memory.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>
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

Run measure(QScreen* screen, const QString& program) {
    while (!centreIsBlack(screen))
        QThread::msleep(10);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    while (centreIsBlack(screen)) {
        if (clock.elapsed() > 30000)
            qFatal("%s showed no window within 30 s", qPrintable(program));
        QThread::usleep(200); // leave the cores to the program and the X server
    }
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    QThread::msleep(500); // let it settle before reading its memory
    const double memory = residentMiB(QString::number(process.processId()));
    process.kill();
    process.waitForFinished();
    return {milliseconds, memory};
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
    std::printf("start-up to first frame, median of %d runs each, alternating:\n", runs);
    std::printf("  %-12s %8.1f ms   %6.1f MiB resident\n", "tallywick", t0, m0);
    std::printf("  %-12s %8.1f ms   %6.1f MiB resident\n", "floor", t1, m1);
    std::printf("  ratio        %8.2fx     %+6.1f MiB   (goals: within 1.15x, within 3 MiB)\n",
                t0 / t1, m0 - m1);
    return 0;
}
