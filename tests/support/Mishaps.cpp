/*
 * Makes the disk refuse work by way of Linux resource limits, file modes and capabilities, and
 * runs risky actions in a forked child, so that a crash there leaves the test running.
 */
#include "tests/support/Mishaps.h"

#include <QDirIterator>

#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisko::test {

void limitFileSize(int bytes, AtTheLimit outcome, qint64 process) {
    // A signal's handling belongs to the calling process, so `outcome` has no effect on another
    // process that is named.
    if (process == 0)
        std::signal(SIGXFSZ, outcome == AtTheLimit::WriteFails ? SIG_IGN : SIG_DFL);
    const rlimit size{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    const rlimit none{};
    prlimit(static_cast<pid_t>(process), RLIMIT_FSIZE, &size, nullptr);
    prlimit(static_cast<pid_t>(process), RLIMIT_CORE, &none, nullptr);
}

void setWritable(const QString& folder, bool writable) {
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
    if (writable)
        permissions |= QFile::WriteOwner;
    QFile::setPermissions(folder, permissions);
    for (QDirIterator all(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         all.hasNext();)
        QFile::setPermissions(all.next(), permissions);
}

void obeyPermissions() {
    // The bounding set counts at exec, so this process keeps the capability that it already has.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
}

bool survives(const std::function<void()>& action) {
    const pid_t copy = fork();
    if (copy == 0) {
        action();
        _exit(0);
    }
    int status = 0;
    // A child that a signal killed, or that exited with another code, has a status other than 0.
    return waitpid(copy, &status, 0) == copy && status == 0;
}

} // namespace brisko::test
