#pragma once
// An xlsx workbook read back with openpyxl (Debian: python3-openpyxl) by
// workbook_cells.py, as a spreadsheet program would see it. CMake passes
// the interpreter that has openpyxl and the script's path.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

struct WorkbookCells {
    QJsonObject book;   // "order": the sheet names; "sheets": name -> {"frozen", "print", "rows"}
    QString error;

    QJsonArray Rows(const QString& sheet) const
    {
        return book["sheets"][sheet]["rows"].toArray();
    }
    QString Frozen(const QString& sheet) const
    {
        return book["sheets"][sheet]["frozen"].toString();
    }
    // "paper", "titleRows" ("9:9"), "fitToPage", "fitToWidth", "fitToHeight", "footer"
    QJsonObject Printing(const QString& sheet) const
    {
        return book["sheets"][sheet]["print"].toObject();
    }
};

inline WorkbookCells ReadWorkbook(const QString& fileName)
{
    WorkbookCells cells;
    QProcess reader;
    reader.start(QStringLiteral(WORKBOOK_PYTHON), {QStringLiteral(WORKBOOK_READER), fileName});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0) {
        cells.error = "reading the workbook failed: " + reader.errorString() + "\n"
            + QString::fromUtf8(reader.readAllStandardError())
            + "\nscripts/setup.sh installs python3-openpyxl";
        return cells;
    }
    QJsonParseError parseError;
    cells.book = QJsonDocument::fromJson(reader.readAllStandardOutput(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError)
        cells.error = parseError.errorString();
    return cells;
}
