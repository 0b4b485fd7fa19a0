#include "mpv/engine_library.h"

#include <dlfcn.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zuk {
namespace {

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> done;
};

struct Library {
    std::once_flag started;
    std::mutex mutex;
    std::condition_variable ended;
    bool held = false;
    bool hasEnded = false;
    void* handle = nullptr;        // null where libmpv could not be opened
    QObject* notifier = nullptr;   // on the UI thread; made with the first waiting call
    std::vector<Waiting> waiting;  // calls for the UI thread once the load has ended
};

// Never destroyed: the loading thread may still run while the program's statics go.
Library& State() {
    static auto* library = new Library;
    return *library;
}

// On the UI thread.
void RunWaiting() {
    Library& library = State();
    std::vector<Waiting> due;
    {
        const std::lock_guard lock(library.mutex);
        due.swap(library.waiting);
    }
    for (Waiting& call : due)
        if (call.context) call.done();
}

// The library this program was built against: its major API version is in its file name.
void Load() {
    const std::string name = "libmpv.so." + std::to_string(MPV_CLIENT_API_VERSION >> 16);
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) std::fprintf(stderr, "zuk: the playback engine is missing: %s\n", dlerror());
    Library& library = State();
    const std::lock_guard lock(library.mutex);
    library.handle = handle;
    library.hasEnded = true;
    library.ended.notify_all();
    if (!library.waiting.empty())
        QMetaObject::invokeMethod(library.notifier, &RunWaiting, Qt::QueuedConnection);
}

void StartLoad() {
    std::call_once(State().started, [] { std::thread(Load).detach(); });
}

// The address of a function of libmpv; null where libmpv could not be opened. Waits for the
// load.
void* Symbol(const char* name) {
    StartLoad();
    Library& library = State();
    std::unique_lock lock(library.mutex);
    library.ended.wait(lock, [&] { return library.hasEnded; });
    if (!library.handle) return nullptr;
    void* address = dlsym(library.handle, name);
    if (!address) {
        // A libmpv of the same major version that lacks a function of its interface.
        std::fprintf(stderr, "zuk: the playback engine lacks %s\n", name);
        std::abort();
    }
    return address;
}

template <typename Function>
Function* Resolve(const char* name) {
    return reinterpret_cast<Function*>(Symbol(name));
}

}  // namespace

void LoadEngineLibrary() {
    {
        const std::lock_guard lock(State().mutex);
        if (State().held) return;
    }
    StartLoad();
}

void HoldEngineLibrary() {
    const std::lock_guard lock(State().mutex);
    State().held = true;
}

void ReleaseEngineLibrary() {
    {
        const std::lock_guard lock(State().mutex);
        State().held = false;
    }
    StartLoad();
}

void WhenEngineLibraryLoaded(QObject* context, std::function<void()> done) {
    Library& library = State();
    const std::lock_guard lock(library.mutex);
    if (library.hasEnded) {
        QTimer::singleShot(0, context, std::move(done));
        return;
    }
    if (!library.notifier) library.notifier = new QObject;
    library.waiting.push_back({context, std::move(done)});
}

}  // namespace zuk

// The functions of libmpv the program calls, each forwarded to the opened library. Only
// mpv_create may find no library: every other call needs the handle it gave.
#define ZUK_ENGINE_FUNCTION(name) \
    static auto* const function = zuk::Resolve<decltype(::name)>(#name)

extern "C" {

mpv_handle* mpv_create() {
    ZUK_ENGINE_FUNCTION(mpv_create);
    return function ? function() : nullptr;
}
int mpv_initialize(mpv_handle* ctx) {
    ZUK_ENGINE_FUNCTION(mpv_initialize);
    return function(ctx);
}
void mpv_terminate_destroy(mpv_handle* ctx) {
    ZUK_ENGINE_FUNCTION(mpv_terminate_destroy);
    function(ctx);
}
int mpv_set_option_string(mpv_handle* ctx, const char* name, const char* data) {
    ZUK_ENGINE_FUNCTION(mpv_set_option_string);
    return function(ctx, name, data);
}
void mpv_set_wakeup_callback(mpv_handle* ctx, void (*cb)(void* d), void* d) {
    ZUK_ENGINE_FUNCTION(mpv_set_wakeup_callback);
    function(ctx, cb, d);
}
int mpv_hook_add(mpv_handle* ctx, uint64_t reply_userdata, const char* name, int priority) {
    ZUK_ENGINE_FUNCTION(mpv_hook_add);
    return function(ctx, reply_userdata, name, priority);
}
int mpv_hook_continue(mpv_handle* ctx, uint64_t id) {
    ZUK_ENGINE_FUNCTION(mpv_hook_continue);
    return function(ctx, id);
}
int mpv_observe_property(mpv_handle* mpv, uint64_t reply_userdata, const char* name,
                         mpv_format format) {
    ZUK_ENGINE_FUNCTION(mpv_observe_property);
    return function(mpv, reply_userdata, name, format);
}
int mpv_get_property(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
    ZUK_ENGINE_FUNCTION(mpv_get_property);
    return function(ctx, name, format, data);
}
char* mpv_get_property_string(mpv_handle* ctx, const char* name) {
    ZUK_ENGINE_FUNCTION(mpv_get_property_string);
    return function(ctx, name);
}
int mpv_set_property(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
    ZUK_ENGINE_FUNCTION(mpv_set_property);
    return function(ctx, name, format, data);
}
int mpv_set_property_string(mpv_handle* ctx, const char* name, const char* data) {
    ZUK_ENGINE_FUNCTION(mpv_set_property_string);
    return function(ctx, name, data);
}
int mpv_command(mpv_handle* ctx, const char** args) {
    ZUK_ENGINE_FUNCTION(mpv_command);
    return function(ctx, args);
}
int mpv_command_ret(mpv_handle* ctx, const char** args, mpv_node* result) {
    ZUK_ENGINE_FUNCTION(mpv_command_ret);
    return function(ctx, args, result);
}
mpv_event* mpv_wait_event(mpv_handle* ctx, double timeout) {
    ZUK_ENGINE_FUNCTION(mpv_wait_event);
    return function(ctx, timeout);
}
void mpv_free(void* data) {
    ZUK_ENGINE_FUNCTION(mpv_free);
    function(data);
}
void mpv_free_node_contents(mpv_node* node) {
    ZUK_ENGINE_FUNCTION(mpv_free_node_contents);
    function(node);
}
int mpv_render_context_create(mpv_render_context** res, mpv_handle* mpv, mpv_render_param* params) {
    ZUK_ENGINE_FUNCTION(mpv_render_context_create);
    return function(res, mpv, params);
}
void mpv_render_context_set_update_callback(mpv_render_context* ctx, mpv_render_update_fn callback,
                                            void* callback_ctx) {
    ZUK_ENGINE_FUNCTION(mpv_render_context_set_update_callback);
    function(ctx, callback, callback_ctx);
}
uint64_t mpv_render_context_update(mpv_render_context* ctx) {
    ZUK_ENGINE_FUNCTION(mpv_render_context_update);
    return function(ctx);
}
int mpv_render_context_render(mpv_render_context* ctx, mpv_render_param* params) {
    ZUK_ENGINE_FUNCTION(mpv_render_context_render);
    return function(ctx, params);
}
void mpv_render_context_report_swap(mpv_render_context* ctx) {
    ZUK_ENGINE_FUNCTION(mpv_render_context_report_swap);
    function(ctx);
}
void mpv_render_context_free(mpv_render_context* ctx) {
    ZUK_ENGINE_FUNCTION(mpv_render_context_free);
    function(ctx);
}

}  // extern "C"
