// Launches the game and watches the X screen it draws on, from outside: when a window first maps
// (and how many top-level windows map, to catch a window thrown away and made again), when the
// first non-blank frame shows, and when the screen settles (usable: nothing but small ambient
// motion for half a second). Prints one line of key=value pairs; the game keeps running.
//   xprobe TIMEOUT_MS LOGFILE -- program args...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

#define STEP 4  // every 4th pixel in x and y is compared

int main(int argc, char** argv) {
  if (argc < 5 || strcmp(argv[3], "--") != 0) {
    fprintf(stderr, "usage: xprobe TIMEOUT_MS LOGFILE -- program args...\n");
    return 2;
  }
  double timeout = atof(argv[1]);
  Display* dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "xprobe: no display\n");
    return 2;
  }
  int scr = DefaultScreen(dpy);
  Window root = RootWindow(dpy, scr);
  int W = DisplayWidth(dpy, scr), H = DisplayHeight(dpy, scr);
  XShmSegmentInfo shm;
  XImage* img = XShmCreateImage(dpy, DefaultVisual(dpy, scr), DefaultDepth(dpy, scr), ZPixmap, NULL, &shm, W, H);
  shm.shmid = shmget(IPC_PRIVATE, (size_t)img->bytes_per_line * H, IPC_CREAT | 0600);
  shm.shmaddr = img->data = shmat(shm.shmid, NULL, 0);
  shm.readOnly = False;
  XShmAttach(dpy, &shm);
  shmctl(shm.shmid, IPC_RMID, NULL);
  int sw = W / STEP, sh = H / STEP;
  uint32_t* ref = calloc((size_t)sw * sh, 4);

  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);
  double t0 = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, 1), dup2(fd, 2);
    execvp(argv[4], argv + 4);
    _exit(127);
  }
  double mapped = -1, nonblank = -1, usable = -1, quietSince = -1;
  Window seen[16];
  int nseen = 0;
  while (now_ms() - t0 < timeout) {
    // Top-level windows mapped so far, from the root's map notifications.
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type != MapNotify || e.xmap.event != root) continue;
      int known = 0;
      for (int k = 0; k < nseen; ++k) known |= seen[k] == e.xmap.window;
      if (!known && nseen < 16) seen[nseen++] = e.xmap.window;
      if (mapped < 0) mapped = now_ms() - t0;
    }
    if (mapped < 0) {
      usleep(1000);
      continue;
    }
    XShmGetImage(dpy, root, img, 0, 0, AllPlanes);
    double t = now_ms() - t0;
    // Distinct colours among the samples (a uniform fill is blank) and the share that changed
    // since the reference frame of the current quiet stretch.
    uint32_t colours[16];
    int ncol = 0;
    long changed = 0;
    for (int y = 0; y < sh; ++y) {
      const uint32_t* row = (const uint32_t*)(img->data + (size_t)(y * STEP) * img->bytes_per_line);
      for (int x = 0; x < sw; ++x) {
        uint32_t c = row[x * STEP] & 0xFFFFFF;
        if (ncol < 16) {
          int k = 0;
          while (k < ncol && colours[k] != c) ++k;
          if (k == ncol) colours[ncol++] = c;
        }
        changed += ref[y * sw + x] != c;
      }
    }
    if (nonblank < 0 && ncol >= 8) nonblank = t;
    if (nonblank >= 0) {
      if (quietSince < 0 || changed > (long)sw * sh / 20) {
        quietSince = t;
        for (int y = 0; y < sh; ++y) {
          const uint32_t* row = (const uint32_t*)(img->data + (size_t)(y * STEP) * img->bytes_per_line);
          for (int x = 0; x < sw; ++x) ref[y * sw + x] = row[x * STEP] & 0xFFFFFF;
        }
      } else if (t - quietSince >= 500) {
        usable = quietSince;
        break;
      }
    }
    usleep(2000);
  }
  printf("pid=%d mapped_ms=%.1f windows=%d first_frame_ms=%.1f usable_ms=%.1f\n", (int)pid, mapped, nseen, nonblank, usable);
  fflush(stdout);
  XShmDetach(dpy, &shm);
  XCloseDisplay(dpy);
  return 0;
}
