// RenderTarget: framebuffer set-up and read-back.
#include "engine/render/RenderTarget.h"

#include "engine/render/GlApi.h"

namespace wm {

// Pairs an RGBA colour texture with a 24-bit depth buffer in one framebuffer, and reads drawn
// pixels back. Create has to come before Bind, whose viewport takes its size from the colour
// texture. Create ends with the screen bound, so drawing into the target needs a Bind of its own.
bool RenderTarget::Create(int width, int height) {
    color_.Upload(width, height, Texture::Format::Rgba8, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    BindScreen();
    return ok;
}

RenderTarget::~RenderTarget() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width(), height());
}

void RenderTarget::BindScreen() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

Bitmap RenderTarget::ReadPixels(int width, int height) {
    Bitmap bitmap(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    // GL returns the bottom row first, so the rows are flipped to give the top-first order callers
    // expect.
    bitmap.FlipRows();
    return bitmap;
}

}  // namespace wm
