/*
 * Runs two functions at once, one on the caller's thread and one as a stack-held job on the shared
 * pool, then waits on the job's semaphore, which run releases whichever thread runs it.
 */
#include "log/SideBySide.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

namespace zorv {

namespace {
class Job : public QRunnable {
public:
    // Auto-delete is off because the job lives on runSideBySide's stack, not the pool's heap.
    explicit Job(const std::function<void()> &work) : work_(work) { setAutoDelete(false); }

    void run() override
    {
        work_();
        done.release();
    }

    QSemaphore done;

private:
    const std::function<void()> &work_;
};
} // namespace

void runSideBySide(const std::function<void()> &first, const std::function<void()> &second)
{
    Job job(second);
    QThreadPool *const pool = QThreadPool::globalInstance();
    pool->start(&job);
    first();
    // tryTake succeeds only if no pool thread has started the job; the caller then runs it, and
    // its release lets the acquire below return at once.
    if (pool->tryTake(&job))
        job.run();
    job.done.acquire();
}

} // namespace zorv
