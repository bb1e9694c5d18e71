// The one translation unit that compiles stb's image reader and writer. Only PNG and JPEG are
// read: nothing else is downloaded, and fewer decoders means less exposed to outside bytes.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
