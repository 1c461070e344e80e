// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinePrefixWriter.h"

QString WinePrefixWriter::installFolder()
{
    return QStringLiteral("Program Files/EA SPORTS/UEFA EURO 2004");
}

QByteArray WinePrefixWriter::systemReg(qsizetype bytes, GameKey game)
{
    WinePrefixWriter writer(bytes);
    writer.m_out += "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                    "#arch=win64\n";
    // Each part fills the file up to its share, in the order Wine sorts the keys.
    writer.hardware();
    writer.classes("CLSID", 0.38, true);
    writer.classes("Interface", 0.60, false);
    writer.classes("TypeLib", 0.68, false);
    if (game == GameKey::Native)
        writer.gameKey("Software\\\\EA SPORTS\\\\UEFA EURO 2004");
    writer.microsoft(0.78);
    writer.wine();
    if (game == GameKey::Wow6432Node)
        writer.gameKey("Software\\\\Wow6432Node\\\\EA SPORTS\\\\UEFA EURO 2004");
    writer.services(1.0);
    return writer.m_out;
}

bool WinePrefixWriter::write(const QString &prefix, qsizetype bytes, GameKey game)
{
    if (!QDir().mkpath(prefix + QStringLiteral("/drive_c/") + installFolder()))
        return false;
    QFile file(prefix + QStringLiteral("/system.reg"));
    const QByteArray text = systemReg(bytes, game);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

WinePrefixWriter::WinePrefixWriter(qsizetype bytes)
    : m_target(bytes)
    , m_random(2004)
{
    m_out.reserve(bytes + 4096);
}

bool WinePrefixWriter::below(double share) const
{
    return m_out.size() < qsizetype(share * double(m_target));
}

void WinePrefixWriter::key(const QByteArray &name)
{
    m_out += "\n[" + name + "] 1700000000\n#time=1da" + hexDigits(13) + '\n';
}

void WinePrefixWriter::text(const QByteArray &name, const QByteArray &value)
{
    m_out += (name.isEmpty() ? QByteArray("@") : '"' + name + '"') + "=\"" + value + "\"\n";
}

// Wine wraps long binary values after about 76 columns, going on with two spaces.
void WinePrefixWriter::hex(const QByteArray &name, int length)
{
    QByteArray line = '"' + name + "\"=hex:";
    for (int i = 0; i < length; ++i) {
        line += hexDigits(2);
        if (i + 1 == length)
            break;
        line += ',';
        if (line.size() > 76) {
            m_out += line + "\\\n";
            line = "  ";
        }
    }
    m_out += line + '\n';
}

QByteArray WinePrefixWriter::hexDigits(int count)
{
    static const char kDigits[] = "0123456789abcdef";
    QByteArray digits(count, '0');
    for (char &c : digits)
        c = kDigits[m_random.bounded(16)];
    return digits;
}

// Registrations are numbered upwards so that they stay in Wine's order.
QByteArray WinePrefixWriter::guid()
{
    m_guid += 1 + m_random.bounded(0xffff);
    return "{" + QByteArray::number(m_guid, 16).rightJustified(8, '0').toUpper() + "-" +
           hexDigits(4).toUpper() + "-" + hexDigits(4).toUpper() + "-C000-" +
           hexDigits(12).toUpper() + "}";
}

void WinePrefixWriter::hardware()
{
    key("Hardware\\\\Description\\\\System");
    text("Identifier", "AT compatible");
    m_out += "\"SystemBiosVersion\"=str(7):\"BOCHS  -1\\0\"\n";
    key("Hardware\\\\Description\\\\System\\\\CentralProcessor\\\\0");
    m_out += "\"FeatureSet\"=dword:00003fff\n";
    text("Identifier", "AMD64 Family 23 Model 113 Stepping 0");
    text("ProcessorNameString", "AMD Ryzen 5 3600 6-Core Processor");
}

void WinePrefixWriter::classes(const QByteArray &kind, double share, bool servers)
{
    m_guid = 0;
    const QByteArray base = "Software\\\\Classes\\\\" + kind + "\\\\";
    while (below(share)) {
        const QByteArray id = base + guid();
        key(id);
        text({}, "PSFactoryBuffer " + hexDigits(6));
        if (servers) {
            key(id + "\\\\InprocServer32");
            text({}, "C:\\\\windows\\\\system32\\\\" + hexDigits(6) + ".dll");
            text("ThreadingModel", "Both");
        } else {
            key(id + "\\\\ProxyStubClsid32");
            text({}, guid());
        }
    }
}

void WinePrefixWriter::gameKey(const QByteArray &name)
{
    key(name);
    text("DisplayName", "UEFA EURO 2004");
    text("Install Dir", "C:\\\\Program Files\\\\EA SPORTS\\\\UEFA EURO 2004\\\\");
    text("Language", "English US");
    m_out += "\"Version\"=dword:00010000\n";
}

// Installed programs, then the fonts Wine registers.
void WinePrefixWriter::microsoft(double share)
{
    m_guid = 0;
    while (below(share)) {
        key("Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\" + guid());
        text("DisplayName", "Program " + hexDigits(6));
        text("InstallLocation", "C:\\\\Program Files\\\\" + hexDigits(8) + "\\\\");
        text("Publisher", "Publisher " + hexDigits(4));
        text("UninstallString", "MsiExec.exe /X" + guid());
        m_out += "\"EstimatedSize\"=dword:000" + hexDigits(5) + "\n";
    }
    key("Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\Fonts");
    for (int font = 1; font <= 40; ++font)
        text("Font " + QByteArray::number(font) + " (TrueType)",
             "C:\\\\windows\\\\Fonts\\\\f" + hexDigits(5) + ".ttf");
}

void WinePrefixWriter::wine()
{
    key("Software\\\\Wine\\\\Drives");
    text("c:", "hd");
    key("Software\\\\Wine\\\\Fonts\\\\Cache");
    // Accents are written as escapes, never as raw bytes.
    text("Caf\\x00e9", "C:\\\\windows\\\\Fonts\\\\caf\\x00e9.ttf");
}

void WinePrefixWriter::services(double share)
{
    int service = 0;
    while (below(share)) {
        const QByteArray name = "System\\\\CurrentControlSet\\\\Services\\\\svc" +
                                QByteArray::number(++service).rightJustified(5, '0');
        key(name);
        text("DisplayName", "Service " + hexDigits(8));
        m_out += "\"ErrorControl\"=dword:00000001\n";
        text("ImagePath", "C:\\\\windows\\\\system32\\\\svc" + hexDigits(4) + ".exe");
        key(name + "\\\\Parameters");
        hex("Data", 20 + int(m_random.bounded(60)));
    }
}
