#pragma once
// What to send: method, address, fields, body and limits. The body is chosen in this order:
// multipart sections if any, else the raw body if set, else the form fields (for POST, PUT and
// PATCH). Query fields are appended to the URL in insertion order.
#include "engine/net/HttpField.h"
#include "engine/net/MultipartSection.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Patch, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpField> query;
    std::vector<HttpField> form;             // application/x-www-form-urlencoded
    std::vector<MultipartSection> multipart; // multipart/form-data
    std::optional<std::string> body;         // raw UTF-8 body, sent with `contentType`
    std::string contentType = "application/json";
    std::vector<HttpField> headers;
    std::chrono::milliseconds timeout{30000};
    std::chrono::milliseconds connectTimeout{10000};
    // An extra trust anchor file (PEM) replacing the system store, for a test peer's own
    // certificate. Verification itself can never be turned off.
    std::string caInfoPath;

    static HttpRequest Get(std::string url, std::vector<HttpField> query = {}) {
        HttpRequest r;
        r.url = std::move(url);
        r.query = std::move(query);
        return r;
    }
    static HttpRequest PostForm(std::string url, std::vector<HttpField> form) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = std::move(url);
        r.form = std::move(form);
        return r;
    }
    static HttpRequest PatchForm(std::string url, std::vector<HttpField> form) {
        HttpRequest r = PostForm(std::move(url), std::move(form));
        r.method = HttpMethod::Patch;
        return r;
    }
    static HttpRequest PostMultipart(std::string url, std::vector<MultipartSection> sections) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = std::move(url);
        r.multipart = std::move(sections);
        return r;
    }
    static HttpRequest PostBody(std::string url, std::string body, std::string contentType = "application/json") {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = std::move(url);
        r.body = std::move(body);
        r.contentType = std::move(contentType);
        return r;
    }
    static HttpRequest PutBody(std::string url, std::string body, std::string contentType = "application/json") {
        HttpRequest r = PostBody(std::move(url), std::move(body), std::move(contentType));
        r.method = HttpMethod::Put;
        return r;
    }
};

} // namespace engine
