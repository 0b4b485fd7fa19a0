#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <string>

namespace zuk {

// Writes the picture that a media file carries (its cover art) to imagePath as a JPEG file,
// with an engine of its own that decodes that one picture and nothing else. media is an
// engine target (a local path). Blocks for a fraction of a second, so it runs away from the UI
// thread; gives up soon after stop turns true. False when the file carries no picture, or the
// picture could not be written (nothing is left behind then).
bool WriteCoverArt(const std::string& media, const std::string& imagePath,
                   const std::atomic<bool>& stop);

// WriteCoverArt on a thread of its own, one file at a time: a new request drops the one still
// waiting for its turn. The destructor stops the one at work and waits for it.
class CoverArtJobs : public QObject {
  public:
    CoverArtJobs();
    ~CoverArtJobs() override;
    CoverArtJobs(const CoverArtJobs&) = delete;
    CoverArtJobs& operator=(const CoverArtJobs&) = delete;

    // done runs on this object's (the UI) thread with WriteCoverArt's result.
    void start(const std::string& media, const std::string& imagePath,
               std::function<void(bool written)> done);

  private:
    QThreadPool pool_;
    std::atomic<bool> stop_{false};
};

}  // namespace zuk
