#pragma once
// Rich-text documents travel as RTF and Qt reads none, so this is our own
// reader and writer for what QTextDocument holds and the editor produces:
// paragraphs with alignment, bullet and numbered lists, bold, italic,
// underline, strike-out, font family and size, text and background colours.
// The writer emits 7-bit RTF only (non-ASCII as \uN with a "?" fallback);
// the reader takes \uN and \'hh bytes in the document's or the font's code
// page and steps over everything else (pictures, fields' instructions,
// unknown {\*\...} destinations) without losing the text around it.
#include "core/Core.Exceptions.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

// The text given as a document is not RTF at all.
CORVANTA_DECLARE_EXCEPTION(ERtfError, Exception)

// ADocument as RTF. Fonts, colours and lists get table entries in the order
// they first appear, so the same content always gives the same text.
QString DocumentToRtf(const QTextDocument &ADocument);

// Replaces ADocument's content with ARtf. An empty (or blank) text gives an
// empty document; a text that does not start as RTF raises ERtfError and
// leaves the document empty; cut-off or garbled RTF loads as far as it makes
// sense and never fails.
void RtfToDocument(const QString &ARtf, QTextDocument &ADocument);

// The text of an RTF file: bytes above 0x7F (some writers put text in raw)
// read in the file's \ansicpg, 1252 when it names none.
QString RtfFileText(const QByteArray &ABytes);

// Bytes of a Windows ANSI code page as text (1250 to 1258, 874, the East
// Asian ones where the system knows them); an unknown code page reads as 1252.
// 1251 and 1252 come from tables of our own, so they work without ICU.
QString DecodeAnsiCodePage(const QByteArray &ABytes, int ACodePage);
