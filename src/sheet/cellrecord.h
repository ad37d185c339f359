#pragma once

// The cell record: one cell's alignment, background and text brushes, font, editor type
// and entered text, in this order, at the version of the stream that carries it.
// Documents and the clipboard use the same record.

class Cell;
class QDataStream;

QDataStream &operator<<(QDataStream &stream, const Cell &cell);
// Fills a cell that is not yet in a sheet; the values are applied as the stream gives them.
QDataStream &operator>>(QDataStream &stream, Cell &cell);
