/*
 * Opens the curl library at run time and fills a table of its functions for the HTTP client to
 * call through. The first Load builds the one Loaded object, which opens the library, looks up
 * each name and then runs curl's global initialisation, giving up after the first of these stages
 * that fails. Later calls return the same table, or null with the same error text, without trying
 * again.
 */
#include "engine/net/HttpClientCurl.h"

#include "engine/core/Log.h"

#include <dlfcn.h>
#include <type_traits>

namespace engine::curl {
namespace {

struct Loaded {
    Api api{};
    bool ok = false;
    std::string error;

    Loaded() {
        // RTLD_NOW resolves the library's functions here, so a missing one shows up as a load
        // error and not in the middle of a request.
        void* lib = ::dlopen(MIRELOT_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = ::dlerror();
            error = std::string("cannot load ") + MIRELOT_CURL_LIBRARY + " (" + (why ? why : "unknown error") + ")";
            Log::Error("HttpClient: " + error);
            return;
        }
        bool all = true;
        auto bind = [&](auto& fn, const char* name) {
            // The pointer type comes from the Api field passed in, so that field's signature must
            // match the function named beside it. Lookups go on after a miss, but `error` keeps
            // the first missing name.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
            if (!fn && all) {
                all = false;
                error = std::string(MIRELOT_CURL_LIBRARY) + " lacks " + name;
            }
        };
        bind(api.global_init, "curl_global_init");
        bind(api.global_cleanup, "curl_global_cleanup");
        bind(api.easy_init, "curl_easy_init");
        bind(api.easy_setopt, "curl_easy_setopt");
        bind(api.easy_getinfo, "curl_easy_getinfo");
        bind(api.easy_cleanup, "curl_easy_cleanup");
        bind(api.easy_strerror, "curl_easy_strerror");
        bind(api.slist_append, "curl_slist_append");
        bind(api.slist_free_all, "curl_slist_free_all");
        bind(api.mime_init, "curl_mime_init");
        bind(api.mime_free, "curl_mime_free");
        bind(api.mime_addpart, "curl_mime_addpart");
        bind(api.mime_name, "curl_mime_name");
        bind(api.mime_data, "curl_mime_data");
        bind(api.mime_filename, "curl_mime_filename");
        bind(api.mime_type, "curl_mime_type");
        bind(api.multi_init, "curl_multi_init");
        bind(api.multi_cleanup, "curl_multi_cleanup");
        bind(api.multi_add_handle, "curl_multi_add_handle");
        bind(api.multi_remove_handle, "curl_multi_remove_handle");
        bind(api.multi_perform, "curl_multi_perform");
        bind(api.multi_info_read, "curl_multi_info_read");
        bind(api.multi_poll, "curl_multi_poll");
        bind(api.multi_wakeup, "curl_multi_wakeup");
        if (!all) {
            Log::Error("HttpClient: " + error);
            return; // the library stays loaded: unloading a half-bound library buys nothing
        }
        if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            error = "curl_global_init failed";
            Log::Error("HttpClient: " + error);
            return;
        }
        ok = true;
    }
};

} // namespace

const Api* Load(std::string* error) {
    // Never destroyed: requests may still end while the process exits.
    static const Loaded* loaded = new Loaded();
    // Empty after a successful load.
    if (error) *error = loaded->error;
    return loaded->ok ? &loaded->api : nullptr;
}

} // namespace engine::curl
