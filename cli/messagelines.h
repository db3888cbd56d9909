#pragma once

// Qt's messages, and the image libraries' that the engine passes on as Qt
// messages, written to standard error as resizer-cli's own lines: prefixed, one
// a line, control characters escaped. Installed before engine::initialise().
void installMessageLines();
