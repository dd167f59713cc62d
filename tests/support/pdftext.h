#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A PDF read back with pdftotext (poppler-utils): what a printed page really shows.
struct PdfWord
{
    double xMin = 0; // points from the page's left edge
    double yMin = 0; // points from the page's top edge: the top of the text
    QString text;
};

// The words of every page, in pdftotext's order; empty when the file cannot be read.
QList<QList<PdfWord>> pdfWords(const QString &path);

// The rows of every page, top to bottom: the words that share one top, left to right, joined
// by one blank.
QList<QStringList> pdfRows(const QString &path);
