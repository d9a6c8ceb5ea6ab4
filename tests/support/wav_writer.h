#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

// Writes `seconds` of 16-bit mono silence at 22050 Hz as a WAVE file; a
// `listChunk` of that many bytes before the data, as some editors write.
inline void writeWav(const std::string& path, float seconds, std::uint32_t listChunk = 0) {
    auto put = [](std::vector<char>& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char(v >> (8 * i)));
    };
    auto tag = [](std::vector<char>& out, const char* four) {
        out.insert(out.end(), four, four + 4);
    };
    const std::uint32_t rate = 22050;
    const std::uint32_t dataBytes = std::uint32_t(float(rate) * seconds) * 2;
    const std::uint32_t listBytes = listChunk ? 8 + listChunk + (listChunk & 1) : 0;
    std::vector<char> w;
    tag(w, "RIFF");
    put(w, 36 + listBytes + dataBytes, 4);
    tag(w, "WAVE");
    tag(w, "fmt ");
    put(w, 16, 4);
    put(w, 1, 2);  // PCM
    put(w, 1, 2);  // mono
    put(w, rate, 4);
    put(w, rate * 2, 4);
    put(w, 2, 2);
    put(w, 16, 2);
    if (listChunk) {
        tag(w, "LIST");
        put(w, listChunk, 4);
        w.resize(w.size() + listChunk + (listChunk & 1), 'x');
    }
    tag(w, "data");
    put(w, dataBytes, 4);
    w.resize(w.size() + dataBytes, 0);
    std::ofstream(path, std::ios::binary).write(w.data(), std::streamsize(w.size()));
}

}  // namespace test_support
