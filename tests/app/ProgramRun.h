#pragma once

// Running the program as a user does, for the command-line tests.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace rivo::testing {

struct ProgramOutcome {
    int exitCode = -1;
    QString err;          // standard error as text, trimmed
    QByteArray errBytes;  // standard error as the program wrote it
    QByteArray out;       // standard output
};

inline ProgramOutcome outcomeOf(QProcess& p)
{
    p.waitForFinished(120000);
    const QByteArray bytes = p.readAllStandardError();
    return {p.exitCode(), QString::fromUtf8(bytes).trimmed(), bytes, p.readAllStandardOutput()};
}

// `rivovuvovo ARGS…` in `workDir`.
inline ProgramOutcome runProgram(const QStringList& args, const QString& workDir)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(RIVOVUVOVO_BIN), args);
    return outcomeOf(p);
}

// A shell script in `workDir` that refers to the program as "$0", so that
// links, odd names and pipes can be made on the way.
inline ProgramOutcome runScript(const QString& script, const QString& workDir)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(RIVOVUVOVO_BIN)});
    return outcomeOf(p);
}

inline QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace rivo::testing
