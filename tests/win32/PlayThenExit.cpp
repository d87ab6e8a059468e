// A program that plays a sound and ends: plays the file named by its
// argument and says "ready" once it has ended, plays it again at the next
// line of its input and says "played", and returns from main when its input
// closes, leaving the player to the program's end.

#include "PlaySound.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    constexpr DWORD Flags = SND_FILENAME | SND_NOSTOP | SND_ASYNC;
    if (PlaySoundA(argv[1], nullptr, Flags) != TRUE)
        return 3;
    while (SoundIsPlaying())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::cout << "ready" << std::endl;
    std::string line;
    if (!std::getline(std::cin, line))
        return 4;
    if (PlaySoundA(argv[1], nullptr, Flags) != TRUE)
        return 5;
    std::cout << "played" << std::endl;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
