// soundgen: makes the game's sound files: one WAV per catalogue entry in <out>/sound/, each
// rewritten only when its bytes change, so an untouched sound does not look new to the build.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "SoundDesigns.h"
#include "audio/SoundCatalogue.h"
#include "engine/audio/SoundLevels.h"
#include "engine/audio/WavFile.h"

namespace fs = std::filesystem;
using namespace wm;

namespace {

// Renders each catalogue entry, converts it to 16-bit PCM, encodes it as a WAV in memory and
// compares that with the file on disk. Only a missing or different file goes on to Write. A sound
// that fails is counted and the run carries on, so one run reports every problem and the exit code
// tells the build. This comparison depends on rendering giving the same samples each time.
bool SameBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

bool Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary file sits beside its target, so the rename stays within one folder.
    const fs::path temp = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, so buffered bytes are flushed and
        // the file is no longer held open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);  // a reader never sees half a file
    return !ec;
}

int Generate(const fs::path& outDir, bool verbose) {
    std::error_code ec;
    // The error code is not read: if the folder cannot be made, the writes below fail and are
    // reported one by one.
    fs::create_directories(outDir / SoundCatalogue::kFolder, ec);
    int failures = 0, written = 0;
    std::size_t bytesTotal = 0;
    for (const SoundEntry& entry : SoundCatalogue::Entries()) {
        std::optional<soundgen::SoundTrack> track = soundgen::SoundDesigns::Render(entry.name, entry.spec);
        if (!track) {
            std::cerr << "soundgen: '" << entry.name << "' has no recipe; add one to SoundDesigns\n";
            ++failures;
            continue;
        }
        WavData wav{track->channels(), track->sampleRate(), SoundLevels::ToPcm16(track->samples())};
        const std::vector<std::uint8_t> bytes = WavFile::Encode(wav);
        const fs::path path = outDir / SoundCatalogue::FileOf(entry.name);
        // Counted before the comparison, so the total covers unchanged files as well as written
        // ones.
        bytesTotal += bytes.size();
        if (SameBytes(path, bytes)) {
            if (verbose) std::cout << "unchanged " << path.string() << '\n';
            continue;
        }
        if (!Write(path, bytes)) {
            std::cerr << "soundgen: cannot write " << path.string() << '\n';
            ++failures;
            continue;
        }
        ++written;
        // The levels are measured on the float samples, before the 16-bit conversion.
        if (verbose)
            std::cout << "wrote " << path.string() << " (" << track->seconds() << " s, " << track->channels()
                      << " ch, peak " << SoundLevels::ToDecibels(SoundLevels::Peak(track->samples())) << " dBFS, rms "
                      << SoundLevels::ToDecibels(SoundLevels::Rms(track->samples())) << " dBFS)\n";
    }
    if (verbose)
        std::cout << "soundgen: " << SoundCatalogue::Entries().size() << " sounds, " << written << " written, "
                  << bytesTotal << " bytes in all\n";
    // Any failure gives exit code 1, even though the other sounds have been written.
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes <out>/sound/<name>.wav for every sound of the catalogue; a file is rewritten only when its "
                 "bytes change."};
    std::string outDir;
    bool verbose = false;
    app.add_option("--out", outDir, "assets folder; sound files go to its sound/ subfolder")->required();
    app.add_flag("-v,--verbose", verbose, "list every file with its length and levels");
    // The macro returns from main on a bad option or on --help, so Generate runs only with a
    // parsed --out.
    CLI11_PARSE(app, argc, argv);
    return Generate(outDir, verbose);
}
