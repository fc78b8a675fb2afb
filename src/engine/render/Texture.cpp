// Texture: allocation and upload.
#include "engine/render/Texture.h"

#include "engine/render/GlApi.h"

#include "engine/render/Bitmap.h"

namespace wm {

// Owns one GL texture, created by the first Upload and refilled under the same id by later ones.
// Upload leaves it bound on whichever unit is active, replacing what was bound there.
Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

void Texture::Upload(int width, int height, Format format, const std::uint8_t* pixels) {
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed. At GL's default alignment of 4, a 5-pixel R8 row would be read as 8
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint internal = format == Format::Rgba8 ? GL_RGBA8 : GL_R8;
    GLenum layout = format == Format::Rgba8 ? GL_RGBA : GL_RED;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
    // GL's default minifying filter needs mipmaps, and only level 0 is uploaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    width_ = width;
    height_ = height;
}

void Texture::Upload(const Bitmap& bitmap) { Upload(bitmap.width(), bitmap.height(), Format::Rgba8, bitmap.pixels().data()); }

void Texture::Bind(int unit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace wm
