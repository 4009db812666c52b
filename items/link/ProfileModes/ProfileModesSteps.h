// The step numbers of the sub mode item. Steps 0 to 3 check the call and
// find the sub mode it is in; 4 and 5 leave that one and wait for the plain
// call; 6 to 12 configure the chosen sub mode (each step one page); 13
// enters it and 14 watches the tester report it; 15 ends the item.
#pragma once

namespace profilemodes::steps {

constexpr int kCheck = 0;
constexpr int kOptions = 1;
constexpr int kCall = 2;
constexpr int kCurrentSubMode = 3;
constexpr int kLeave = 4;
constexpr int kLeft = 5;
constexpr int kHandsfreePage = 6;
constexpr int kHeadsetPage = 7;
constexpr int kA2dpPage = 8;
constexpr int kAudioPage = 9;
constexpr int kSniffPage = 10;
constexpr int kParkPage = 11;
constexpr int kHoldPage = 12;
constexpr int kEnter = 13;
constexpr int kEntered = 14;
constexpr int kEnd = 15;

}  // namespace profilemodes::steps
