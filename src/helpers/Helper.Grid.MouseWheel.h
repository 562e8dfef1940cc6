#pragma once
// Mouse-wheel modes of a grid. Screens that stack several grids in one
// scrolling page choose per grid who takes the wheel: the grid ("on"), the
// enclosing page ("off", also a grid without any mode) or the grid while its
// selection can still move that way ("smart"). The mode rides as a token in
// the grid's tag string beside other "#"-framed tokens.
#include <QString>

inline constexpr char16_t MouseWheelOn[] = u"#mouse_wheel:on#";
inline constexpr char16_t MouseWheelOff[] = u"#mouse_wheel:off#";
inline constexpr char16_t MouseWheelSmart[] = u"#mouse_wheel:smart#";

enum class TMouseWheelMode : std::uint8_t { On, Off, Smart };

// ATag with the mode switched to AMode: the first other mode token found
// (checked in a fixed order) is replaced everywhere it occurs; without any,
// the token is appended unless already present. The rest stays as it was.
QString SetMouseWheelMode(const QString &ATag, TMouseWheelMode AMode);

// Whether the grid handles a wheel turn of ADelta (> 0 towards the top).
// AStartRow / AEndRow: first and last row of the selection, grid rows
// counted with the fixed rows.
bool IsMouseWheelForGrid(const QString &ATag, int ADelta, int AStartRow, int AEndRow, int AFixedRows,
                         int ARowCount);
