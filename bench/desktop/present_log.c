// Preloaded into the game by desktop-figures.sh: notes the time of every frame handed to the
// display (whatever the drawing path), so drawn frames per second and frame times are measured
// from outside, the same way for every build.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int g_fd = -1;
static char g_buf[8192];
static size_t g_len;

static void flush_log(void) {
  if (g_fd >= 0 && g_len) {
    ssize_t n = write(g_fd, g_buf, g_len);
    (void)n;
  }
  g_len = 0;
}

static void note(const char* what) {
  if (g_fd < 0) {
    const char* path = getenv("PRESENT_LOG");
    if (!path) return;
    g_fd = open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (g_fd < 0) return;
    atexit(flush_log);
  }
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  if (g_len > sizeof g_buf - 64) flush_log();
  g_len += (size_t)snprintf(g_buf + g_len, sizeof g_buf - g_len, "%lld.%06ld %s\n", (long long)ts.tv_sec, ts.tv_nsec / 1000, what);
  // A line a second at most reaches the file early, so a killed game still leaves its log.
  static time_t last;
  if (ts.tv_sec != last) {
    last = ts.tv_sec;
    flush_log();
  }
}


typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct SDL_Rect SDL_Rect;

void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  note("SDL_RenderPresent");
  real(r);
}
void SDL_GL_SwapWindow(SDL_Window* w) {
  static void (*real)(SDL_Window*);
  if (!real) real = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  note("SDL_GL_SwapWindow");
  real(w);
}
int SDL_UpdateWindowSurface(SDL_Window* w) {
  static int (*real)(SDL_Window*);
  if (!real) real = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  note("SDL_UpdateWindowSurface");
  return real(w);
}
int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int);
  if (!real) real = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  note("SDL_UpdateWindowSurfaceRects");
  return real(w, rects, n);
}
