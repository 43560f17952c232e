// Downloads of what the page shows: the program's bytes as they are, and
// the wheel as a PNG drawn by the browser from the program's SVG.

export function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

const kPngWidth = 2100;  // pixels, as the program's own PNG

export async function downloadPng(svgBytes, name) {
  const url = URL.createObjectURL(new Blob([svgBytes], { type: 'image/svg+xml' }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = kPngWidth;
    canvas.height = Math.round(kPngWidth * image.naturalHeight / image.naturalWidth);
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const png = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    download(png, name, 'image/png');
  } finally {
    URL.revokeObjectURL(url);
  }
}
