// The whole of tarvik-render's main(), so that tests can run it in process as well.
#pragma once

namespace tarvik {

// Without a platform chosen and without a display, picks Qt's offscreen platform so that the
// renderer works headless.
void ChooseHeadlessPlatform();

// Parses the arguments, starts Qt and runs the command; returns the exit status.
int RunTarvikRender(int argc, char** argv);

}  // namespace tarvik
