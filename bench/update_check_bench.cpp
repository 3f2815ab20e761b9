// The update check's wait when its server cannot be reached: the GET of the
// information file to a loopback port where nothing listens, as the check
// makes it at start-up, with the check's own deadline.

#include "client/shell/update_check.h"
#include "platform/network_http_download.h"

#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

using namespace quilmar;

namespace
{

void UnreachableUpdateServer(benchmark::State& state)
{
    QTemporaryDir dir;
    NetworkHttpDownload http;
    bool refused = true;
    for (auto _ : state) {
        const HttpResult result =
            http.getAndWait(QUrl(QStringLiteral("http://127.0.0.1:1/patch.dat")),
                            dir.filePath(QStringLiteral("patch.dat")), 4096, online::UpdateCheck::CheckDeadlineMs);
        refused = refused && !result.complete;
    }
    if (!refused)
        state.SkipWithError("a GET to a closed port completed");
}
BENCHMARK(UnreachableUpdateServer)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
