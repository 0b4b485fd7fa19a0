// The main() of every Google Benchmark executable here. The library exits 0 even when a
// benchmark stopped with SkipWithError (its result was wrong, its input missing), so that
// bench/run.sh would go on as if the figures were there: this one exits 1 then.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Hands every report to the reporter the flags chose and notes whether a benchmark failed.
class FailureWatch final : public benchmark::BenchmarkReporter {
  public:
    explicit FailureWatch(benchmark::BenchmarkReporter& shown) : shown_(shown) {}
    bool failed() const { return failed_; }

    bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed_ = failed_ || run.error_occurred;
        shown_.ReportRuns(runs);
    }
    void Finalize() override { shown_.Finalize(); }

  private:
    benchmark::BenchmarkReporter& shown_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The library keeps the reporter it creates for the whole run.
    FailureWatch watch(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    if (!watch.failed()) return 0;
    std::fprintf(stderr, "%s: FAILED: a benchmark stopped with an error (ERROR OCCURRED above)\n",
                 argv[0]);
    return 1;
}
