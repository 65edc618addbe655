#pragma once

#include <QString>

#include <functional>

// What can go wrong with the device's disk. Each holds for root as for any user, and lasts as long as the process.

namespace brisko::test {

enum class AtTheLimit { WriteFails, ProcessIsKilled };

/// No file can grow beyond `bytes`, in this process or the one named.
void limitFileSize(int bytes, AtTheLimit outcome, qint64 process = 0);

/// Takes the right to write from everything in the folder, or gives it back.
void setWritable(const QString& folder, bool writable);
/// The programs that this process starts obey permissions even when it is root.
void obeyPermissions();

/// Runs `action` in a copy of this process, and tells whether it came to its end.
bool survives(const std::function<void()>& action);

} // namespace brisko::test
